// A configuration asset with begin and end hooks: OnBegin when it is loaded, OnEnd when it is
// unloaded.
#pragma once

#include "platform/engine/Resources.h"

namespace PFramework {

class ConfigAsset : public Platform::Asset {
public:
    virtual void OnBegin() {}
    virtual void OnEnd() {}

    void OnLoaded() override { OnBegin(); }
    void OnUnloaded() override { OnEnd(); }
};

}  // namespace PFramework
