// What the form layout reads of an Access form open in design view: the form, its sections and
// its controls, each answering properties by name as automation does (a property the object does
// not have fails with error 2455). The layout never reads export files; an adapter over the
// Access object model (or a model built in a test) implements these views.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vb/Result.h"
#include "vb/Variant.h"

namespace forms::base {

class FormDesign;

class DesignObject {
public:
    virtual ~DesignObject() = default;
    // The value of the property `name` (case-insensitive), or the error Access gives.
    virtual vb::Result<vb::Variant> property(std::string_view name) const = 0;
    // The object that holds this one: a control's Parent (the form, a tab page, an option
    // group, the control a label is attached to); nullptr for a form or a section.
    virtual const DesignObject* parent() const = 0;
    // Where the object was read from (file and 1-based line), for diagnostics; empty when unknown.
    virtual std::string sourceFile() const { return {}; }
    virtual int sourceLine() const { return 0; }
    // A subform control's Form: the form its SourceObject names, open in design view. Fails
    // (2467) for any other control, a subreport, and a source object that does not exist.
    virtual vb::Result<const FormDesign*> subform() const {
        return vb::makeError(2467, "the expression refers to an object that is closed or does not exist");
    }
};

class FormDesign : public DesignObject {
public:
    // Section n (0 detail, 1/2 form header/footer, 3/4 page header/footer); nullptr when the
    // form has no such section.
    virtual const DesignObject* section(int index) const = 0;
    // The Controls collection, flat, in collection order.
    virtual std::size_t controlCount() const = 0;
    virtual const DesignObject& control(std::size_t index) const = 0;
};

// The Access application as the form converter uses it: opening a form in design view, hidden.
class FormSource {
public:
    virtual ~FormSource() = default;
    // DoCmd.OpenForm name, design view, hidden; then Forms(name). Fails when the form is unknown.
    virtual vb::Result<const FormDesign*> openForm(const std::string& name) = 0;
};

}  // namespace forms::base
