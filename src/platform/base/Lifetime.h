#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

/// The context of a piece of asynchronous work. Connections, callbacks, timers and tweens that are
/// tied to context() are cut the moment the lifetime is renewed or ended, even from inside one of them.
class Lifetime
{
public:
    /// Null once ended: nothing can be tied to it any more.
    QObject *context() const
    {
        if (!m_context && !m_ended)
            m_context = std::make_unique<QObject>();
        return m_context.get();
    }

    /// Drops the work begun so far and starts the next generation: the newest wins.
    QObject *renew()
    {
        m_context.reset();
        m_ended = false;
        return context();
    }

    void end()
    {
        m_ended = true;
        m_context.reset();
    }

private:
    mutable std::unique_ptr<QObject> m_context;
    bool m_ended = false;
};

/// A function that is called only while its context lives.
template<class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(QObject *context, std::function<void(Args...)> function)
        : m_context(context)
        , m_function(std::move(function))
    {
    }

    bool isWanted() const { return m_context && m_function; }

    void operator()(Args... args) const
    {
        // The copy outlives a function that destroys its own holder.
        if (isWanted())
            std::function<void(Args...)>{m_function}(args...);
    }

private:
    QPointer<QObject> m_context;
    std::function<void(Args...)> m_function;
};

/// Runs `slot` at the next emission of `signal`, unless `context` has ended by then.
template<class Sender, class Signal, class Slot>
void once(const Sender *sender, Signal signal, QObject *context, Slot slot)
{
    if (context)
        QObject::connect(sender, signal, context, std::move(slot), Qt::SingleShotConnection);
}
