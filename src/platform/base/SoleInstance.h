#pragma once

#include <QtGlobal>

/// Gives static access to the one living object of a class without owning it.
/// Whoever creates the object decides when it ends, so every test starts from a fresh one.
template<class T>
class SoleInstance
{
public:
    Q_DISABLE_COPY_MOVE(SoleInstance)

    static T *instance() { return static_cast<T *>(s_instance); }

protected:
    SoleInstance()
    {
        Q_ASSERT(!s_instance);
        s_instance = this;
    }
    ~SoleInstance() { s_instance = nullptr; }

private:
    static inline SoleInstance *s_instance = nullptr;
};
