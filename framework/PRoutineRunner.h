// Runs timed routines for code that has no component of its own to run them (plain classes,
// static helpers). Made on first use and kept for the whole process.
#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Routine.h"

namespace PFramework {

class PRoutineRunner : public HardSingleton<PRoutineRunner> {
public:
    static constexpr const char* FullTypeName = "PFramework.PRoutineRunner";

    // Starts the routine on the runner; returns its id for PStopRoutine.
    static int PStartRoutine(Platform::Routine routine) {
        return SafeInstance()->StartRoutine(std::move(routine));
    }
    static void PStopRoutine(int id) {
        if (PRoutineRunner* runner = Instance()) runner->StopRoutine(id);
    }
};

}  // namespace PFramework
