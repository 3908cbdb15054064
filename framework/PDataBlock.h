// The base of every persisted data block: one process-wide instance per block type, read on
// first access from the file named after the type's full name (or made with defaults), and
// written back whole on every app pause, quit and active-scene change through the PGameMaster
// notifications it subscribes to in Init. Nothing saves a block by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/DataHelper.h"
#include "framework/PGameMaster.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/TypeName.h"

namespace PFramework {

template <class T>
class PDataBlock {
public:
    virtual ~PDataBlock() = default;

    // The live instance: loaded, or made fresh, on first access (and first access after Delete).
    // It is stored before Init runs, so Init may read Instance and gets the same object.
    static T& Instance() {
        if (!_instance) {
            // A new game in the same process reads its own data folder again.
            Platform::ProcessState::Note(&ResetInstance);
            std::unique_ptr<T> loaded = DataHelper::Load<T>(FileName());
            _instance = loaded ? std::move(loaded) : std::make_unique<T>();
            T& made = *_instance;
            static_cast<PDataBlock<T>&>(made).Init();
        }
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }
    // The file's name in the data folder: the block type's full name.
    static std::string FileName() { return Platform::FullTypeNameOf<T>(); }

    // Writes the live instance (not necessarily this object) to the block's file. A failed write
    // is logged; the block is unchanged and the next save event tries again.
    void Save() { DataHelper::Save(Instance(), FileName()); }

    // Drops the live instance and deletes the block's file. The dropped object is kept alive
    // (unreachable) because its subscriptions, and any reference a caller still holds into it,
    // stay valid.
    static void Delete() {
        if (_instance) Retired().push_back(std::move(_instance));
        DataHelper::Delete(FileName());
    }

    // Forgets the live instance without touching the file, so the next access reads the file
    // again (the test harness, through ProcessState).
    static void ResetInstance() {
        if (_instance) Retired().push_back(std::move(_instance));
    }

protected:
    // Subscribes this instance to the lifecycle notifications. Overrides call this first, then
    // fill every field that is still empty with its default.
    virtual void Init() {
        PGameMaster::AddOnGamePaused(Callback<bool>(this, &PDataBlock::OnGamePaused));
        PGameMaster::AddOnGameQuit(Callback<>(this, &PDataBlock::OnGameQuit));
        PGameMaster::AddOnSceneChanged(Callback<>(this, &PDataBlock::OnSceneChanged));
        PGameMaster::AddOnClearData(Callback<>(this, &PDataBlock::OnClearData));
    }

private:
    void OnGamePaused(bool paused) {
        if (paused) Save();  // resuming saves nothing
    }
    void OnGameQuit() { Save(); }
    void OnSceneChanged() { Save(); }
    void OnClearData() { Delete(); }

    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }

    static inline std::unique_ptr<T> _instance;
};

}  // namespace PFramework
