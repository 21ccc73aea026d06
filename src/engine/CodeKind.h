// The kind of an Access object's code as it travels from the run to the form code and the
// translator.
#pragma once

namespace engine {

enum class CodeKind : int { Form = 1, Module = 2, Report = 3 };

}  // namespace engine
