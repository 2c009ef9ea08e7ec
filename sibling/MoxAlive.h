// Tells whether a component survived a call into user code: a handler may
// free the control that fired it, and the control must then not touch
// itself any more.
//     TMoxAliveWatch alive(this);
//     Click();
//     if (!alive.Alive())
//         return;
#pragma once

#include "vcl/rtl/Classes.h"

namespace moxlyr {

class TMoxAliveWatch {
public:
    explicit TMoxAliveWatch(vcl::TComponent* Watched);
    ~TMoxAliveWatch();
    TMoxAliveWatch(const TMoxAliveWatch&) = delete;
    TMoxAliveWatch& operator=(const TMoxAliveWatch&) = delete;

    bool Alive() const;

private:
    class TObserver;
    TObserver* FObserver;
};

}  // namespace moxlyr
