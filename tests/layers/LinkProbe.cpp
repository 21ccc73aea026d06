// A program linked with the engine library alone. Built as is, it calls the engine and links; with
// PV_PROBE_CALLS_RUN it also calls the run, a layer above the engine, and must fail to link
// (cmake/LayerProbes.cmake builds both).
#include "engine/Options.h"
#ifdef PV_PROBE_CALLS_RUN
#include "run/ConversionRun.h"
#endif

int main() {
    engine::ConversionOptions options;
    int n = static_cast<int>(engine::BuildOptionDigits(options).size());
#ifdef PV_PROBE_CALLS_RUN
    n += static_cast<int>(run::ExecutableFromCommand("probe").size());
#endif
    return n > 0 ? 0 : 1;
}
