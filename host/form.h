// The calendar form, built from its design, with the stubs that send its events to the library.
#pragma once

#include "host/controls.h"
#include "host/library.h"
#include "host/workbook.h"

namespace host {

class Form : public Container {
public:
    explicit Form(const Library& library);
    ~Form() override;

    /// Calls an export of the form, which takes the form first.
    template <class Result = void, class... Arguments>
    Result call(std::string_view key, Arguments... arguments) {
        const Ref<Form> running{this};
        IDispatch* me = this;
        return library_.call<Result>(key, &me, arguments...);
    }

    template <class Kind = Control>
    Kind& get(std::wstring_view name) const {
        Dispatch* const control = controls->find(name);
        if (!control)
            throw vex::Error{DISP_E_BADINDEX};
        return dynamic_cast<Kind&>(*control);
    }
    /// In the order of the design, pages included.
    const std::vector<Ref<Control>>& parts() const { return parts_; }

    bool isShowing() const override { return visible; }
    /// Raises Terminate, once. The last release does so by itself.
    void terminate() override;

    double left = 0, top = 0, width, height;
    Control* focused = nullptr;

private:
    void build(const design::Control& design);
    void watch(Worksheet* sheet);

    const Library& library_;
    std::vector<Ref<Control>> parts_;
    Ref<Worksheet> watched_;
    bool terminated_ = false;
};

} // namespace host
