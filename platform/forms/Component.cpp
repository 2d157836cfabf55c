/*
 * Ties components into a tree of owners through raw pointers in both directions, and sends their
 * posts and releases to the one shared message queue. A component is in its owner's list from
 * construction until destruction, and one that outlives its owner loses the pointer. Dispatch
 * obeys that queue's Muted count.
 */
#include "platform/forms/Component.h"

#include "platform/forms/Boxes.h"
#include "platform/forms/private/MessageQueue.h"

TComponent::TComponent(TComponent* owner, std::string name)
    : FOwner(owner), FName(std::move(name)) {
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    FreeKept();
    TMessageQueue::Instance().Forget(*this);
    for (TComponent* survivor : FComponents)
        survivor->FOwner = nullptr;
    if (FOwner)
        std::erase(FOwner->FComponents, this);
}

void TComponent::FreeKept() {
    while (!FKept.empty()) {
        // Off the list before it dies at the end of the pass, so its destructor can't meet itself
        // in FKept.
        const auto dying = std::move(FKept.back());
        FKept.pop_back();
    }
}

void TComponent::Release() {
    if (FOwner)
        TMessageQueue::Instance().Release(*this);
}

bool TComponent::Dispatch(TNotifyEvent handler) {
    if (!handler)
        return true;
    if (TMessageQueue::Instance().Muted > 0 || !AcceptsEvents())
        return false;
    return ReportFailure({}, handler);
}

void TComponent::Post(TNotifyEvent handler) {
    TMessageQueue::Instance().Post(*this, std::move(handler));
}

THandlerScope::THandlerScope() {
    TMessageQueue::Instance().EnterHandler();
}

THandlerScope::~THandlerScope() {
    TMessageQueue::Instance().LeaveHandler();
}
