#include "platform/access/ModelDump.h"

#include <cstdio>

namespace platform::access {

namespace {

const char* sourceName(PropertySource s) {
    switch (s) {
        case PropertySource::Own:
            return "own";
        case PropertySource::DefaultBlock:
            return "default block";
        case PropertySource::BuiltIn:
            return "built in";
        case PropertySource::RunTime:
            return "run time";
        case PropertySource::Missing:
            return "missing";
    }
    return "";
}

std::string valueText(const vb::Variant& v) {
    char buf[64];
    double d = 0;
    switch (v.type()) {
        case vb::VarType::Empty:
            return "Empty";
        case vb::VarType::Null:
            return "Null";
        case vb::VarType::Boolean:
            return v.boolValue() ? "True" : "False";
        case vb::VarType::String: {
            std::string out = "\"";
            for (char c : v.str()) {
                if (c == '\r')
                    out += "\\r";
                else if (c == '\n')
                    out += "\\n";
                else if (c == '"' || c == '\\') {
                    out += '\\';
                    out += c;
                } else
                    out += c;
            }
            return out + "\"";
        }
        case vb::VarType::ByteArray:
            return "(" + std::to_string(v.bytes().size()) + " bytes)";
        case vb::VarType::Object:
            return "(object)";
        default:
            v.asNumber(d);
            std::snprintf(buf, sizeof buf, "%.15g", d);
            return buf;
    }
}

const char* typeName(const vb::Variant& v) {
    switch (v.type()) {
        case vb::VarType::Boolean:
            return "Boolean";
        case vb::VarType::Byte:
            return "Byte";
        case vb::VarType::Integer:
            return "Integer";
        case vb::VarType::Long:
            return "Long";
        case vb::VarType::Single:
            return "Single";
        case vb::VarType::Double:
            return "Double";
        case vb::VarType::String:
            return "String";
        case vb::VarType::ByteArray:
            return "Byte()";
        case vb::VarType::Null:
            return "Null";
        default:
            return "Variant";
    }
}

void dumpProperties(const AccessObject& o, const std::string& indent, std::string& out) {
    for (const auto& n : o.propertyNames()) {
        auto v = o.prop(n);
        out += indent + n + " = ";
        if (v)
            out += valueText(*v) + " (" + typeName(*v) + ", " + sourceName(o.propSource(n)) + ")\n";
        else
            out += "error " + std::to_string(v.errorNumber()) + "\n";
    }
}

}  // namespace

std::string dumpForm(const Form& form) {
    std::string out = std::string(form.isReport() ? "Report " : "Form ") + form.name() + "\n";
    dumpProperties(form, "  ", out);
    for (const Section* s : form.sections()) {
        out += "Section " + std::to_string(s->number()) + " " + s->name() + "\n";
        dumpProperties(*s, "  ", out);
    }
    for (int i = 0; i < form.groupLevelCount(); ++i) {
        auto g = form.groupLevel(i);
        out += "GroupLevel " + std::to_string(i) + "\n";
        dumpProperties(**g, "  ", out);
    }
    for (const Control* c : form.controls()) {
        out += "Control " + c->name() + " (" + c->kindName() + " " + std::to_string(c->controlType()) +
               ") section " + std::to_string(c->sectionNumber());
        if (c->parentControl()) out += " parent " + c->parentControl()->name();
        out += "\n";
        dumpProperties(*c, "  ", out);
    }
    if (auto m = form.module()) {
        out += "Module " + (*m)->name() + " type " + std::to_string((*m)->type()) + ", " +
               std::to_string((*m)->countOfLines()) + " lines, " +
               std::to_string((*m)->countOfDeclarationLines()) + " declaration lines\n";
    }
    return out;
}

}  // namespace platform::access
