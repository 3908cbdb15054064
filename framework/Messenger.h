// The process-wide event bus: one slot per GameEvent, each holding the handlers of one callback
// type, called in registration order on the caller's thread. A broadcast walks the list as it was
// when the broadcast began, so handlers may add or remove handlers freely. Every scene load
// empties every slot not marked permanent; listeners register again on their first frame.
// A callback type that does not match the slot's is a programming error: the call throws
// MessengerException and changes nothing. Text given as a C string (a literal, a char array) is
// broadcast as std::string, the type text slots take.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/Callback.h"
#include "framework/GameEvent.h"

class MessengerException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Messenger {
public:
    template <class... Args>
    static void AddListener(GameEvent e, const Callback<Args...>& handler) {
        Slot& slot = SlotOf(e);
        Check<Args...>(slot, e, "add a listener to");
        auto list = std::make_shared<std::vector<Callback<Args...>>>();
        if (auto* old = ListOf<Args...>(slot)) *list = *old;
        list->push_back(handler);
        slot.signature = &typeid(Callback<Args...>);
        slot.count = list->size();
        slot.list = std::move(list);
    }

    template <class... Args>
    static void RemoveListener(GameEvent e, const Callback<Args...>& handler) {
        Slot& slot = SlotOf(e);
        Check<Args...>(slot, e, "remove a listener from");
        auto* old = ListOf<Args...>(slot);
        if (!old) return;
        for (size_t i = old->size(); i-- > 0;) {
            if (!((*old)[i] == handler)) continue;
            if (old->size() == 1) {
                slot = Slot{};
                return;
            }
            auto list = std::make_shared<std::vector<Callback<Args...>>>(*old);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            slot.count = list->size();
            slot.list = std::move(list);
            return;
        }
    }

    template <class... Args>
    static void Broadcast(GameEvent e, Args... args) {
        Send<BusArg<Args>...>(e, std::move(args)...);
    }

    static void MarkAsPermanent(GameEvent e);
    // Empties every slot whose event is not permanent.
    static void Cleanup();
    // Test harness: empties everything, permanent marks included.
    static void Reset();
    static size_t ListenerCount(GameEvent e);

private:
    // The type a broadcast argument travels as: C strings become std::string.
    template <class T>
    using BusArg = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>,
                                      std::string, T>;

    template <class... Args>
    static void Send(GameEvent e, Args... args) {
        Slot& slot = SlotOf(e);
        if (!slot.list) return;
        Check<Args...>(slot, e, "broadcast");
        // Hold the list read now: handlers that change the slot affect only later broadcasts.
        std::shared_ptr<const void> hold = slot.list;
        auto* list = static_cast<const std::vector<Callback<Args...>>*>(hold.get());
        for (const auto& cb : *list) cb(args...);
    }

    struct Slot {
        const std::type_info* signature = nullptr;
        std::shared_ptr<const void> list;
        size_t count = 0;
    };
    static std::array<Slot, kGameEventCount>& EventTable();
    static std::vector<GameEvent>& PermanentMessages();
    static Slot& SlotOf(GameEvent e) {
        auto i = static_cast<size_t>(e);
        if (i >= kGameEventCount)
            throw MessengerException("unknown event " + std::to_string(static_cast<int>(e)));
        return EventTable()[i];
    }
    template <class... Args>
    static const std::vector<Callback<Args...>>* ListOf(const Slot& slot) {
        return static_cast<const std::vector<Callback<Args...>>*>(slot.list.get());
    }
    template <class... Args>
    static void Check(const Slot& slot, GameEvent e, const char* what) {
        if (slot.list && *slot.signature != typeid(Callback<Args...>))
            throw MessengerException(std::string("cannot ") + what + " event " +
                                     std::to_string(static_cast<int>(e)) +
                                     ": its listeners take other arguments");
    }
};
