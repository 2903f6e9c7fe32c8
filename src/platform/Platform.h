#pragma once

#include "platform/base/Memory.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/sql/SqlEngine.h"
#include "platform/time/Clock.h"

/// Owns the platform's services, apart from the Stage: nothing here needs a window.
struct Platform
{
    explicit Platform(std::unique_ptr<Device> ownDevice, Clock::Mode clockMode = Clock::Mode::RealTime,
                      std::unique_ptr<SqlEngine> ownSql = std::make_unique<SqlEngine>())
        : clock(clockMode)
        , device(std::move(ownDevice))
        , sql(std::move(ownSql))
    {
        mapLargeBuffersApart();
    }

    Clock clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<SqlEngine> sql;
    Http http;
};
