// portavex-gui: the window, a program of its own so that the command line does not load Qt.
// `portavex gui ARGS` runs it with the same arguments (app/GuiCommand.cpp).
#include "addin/qt/HostWindow.h"

int main(int argc, char** argv) {
    return addin::qt::RunGui(argc, argv);
}
