// A configuration asset reached through a static accessor: loaded on first access from
// "SingletonSO/<full type name>" in the asset folder, then kept for the process. A missing asset
// leaves none, and the next access tries again.
#pragma once

#include <memory>
#include <string>

#include "framework/ConfigAsset.h"
#include "platform/engine/TypeName.h"

namespace PFramework {

template <class T>
class SingletonAsset : public ConfigAsset {
public:
    static inline const std::string SOSFolderName = "SingletonSO";

    static T* Instance() {
        if (!_instance)
            _instance =
                Platform::Resources::Load<T>(SOSFolderName + "/" + Platform::FullTypeNameOf<T>());
        return _instance.get();
    }
    // Test harness: forget the loaded asset.
    static void ResetInstance() { _instance.reset(); }

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace PFramework
