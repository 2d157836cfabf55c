#pragma once

#include "platform/system/Text.h"

#include <functional>
#include <memory>

using TNotifyEvent = std::function<void()>;

/// Anything with a name and an owner. A form holds its components by value; what is made on
/// demand comes from Create and dies with its owner at the latest.
class TComponent {
public:
    TComponent(TComponent* owner, std::string name);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    const std::string& Name() const { return FName; }
    virtual std::string ClassName() const { return "TComponent"; }
    TComponent* Owner() const { return FOwner; }
    /// The components owned directly, in the order of their making.
    const std::vector<TComponent*>& Components() const { return FComponents; }

    /// Makes a `T(*this, arguments...)` that this component keeps.
    template <class T, class... Arguments>
    T& Create(Arguments&&... arguments) {
        auto made = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& component = *made;
        FKept.push_back(std::move(made));
        return component;
    }
    /// Has the owner free a component from Create, once no handler is running any more.
    void Release();

    /// Runs an event handler, unless the component's form is closed. An exception ends in the
    /// application's error box. True when the handler is empty or ran to its end.
    bool Dispatch(TNotifyEvent handler);
    /// Dispatches the handler from the message loop, unless the component is gone by then.
    void Post(TNotifyEvent handler);

    int Tag = 0;

protected:
    virtual bool AcceptsEvents() const { return !FOwner || FOwner->AcceptsEvents(); }
    /// The last call before a released component is freed; it is still whole.
    virtual void Releasing() {}
    void FreeKept();

private:
    friend class TMessageQueue;

    TComponent* FOwner;
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::vector<std::unique_ptr<TComponent>> FKept;
};

/// Counts as a running handler while it lives, so that nothing is freed meanwhile.
class THandlerScope {
public:
    THandlerScope();
    THandlerScope(const THandlerScope&) = delete;
    ~THandlerScope();
};
