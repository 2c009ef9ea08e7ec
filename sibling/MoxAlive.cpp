#include "sibling/MoxAlive.h"

namespace moxlyr {

// A free-notification client of the watched component that remembers its
// death.
class TMoxAliveWatch::TObserver : public vcl::TComponent {
public:
    explicit TObserver(vcl::TComponent* Watched) : vcl::TComponent(nullptr), FWatched(Watched)
    {
        FWatched->FreeNotification(this);
    }
    bool Alive() const { return FWatched != nullptr; }
    void Release()
    {
        if (FWatched)
            FWatched->RemoveFreeNotification(this);
        FWatched = nullptr;
        Free();
    }

protected:
    ~TObserver() override = default;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override
    {
        vcl::TComponent::Notification(AComponent, Operation);
        if (Operation == vcl::opRemove && AComponent == FWatched)
            FWatched = nullptr;
    }

private:
    vcl::TComponent* FWatched;
};

TMoxAliveWatch::TMoxAliveWatch(vcl::TComponent* Watched)
    : FObserver(new TObserver(Watched))
{
}

TMoxAliveWatch::~TMoxAliveWatch() { FObserver->Release(); }

bool TMoxAliveWatch::Alive() const { return FObserver->Alive(); }

}  // namespace moxlyr
