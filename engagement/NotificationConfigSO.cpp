// Reading the notification list.
#include "engagement/NotificationConfigSO.h"

#include "data/CatalogueJson.h"

namespace Game {

// Fills pushInfors from the "pushInfors" entry of the JSON, handing ReadRecords a reader for one
// record that stops at the first field that fails and leaves the reason in error.
bool NotificationConfigSO::Deserialize(const nlohmann::json& json) {
    using namespace CatalogueJson;
    return ReadRecords(
        json, "pushInfors", DefaultPath, pushInfors,
        [](const nlohmann::json& j, PushInfor& r, std::string& error) {
            if (!(ReadInt(j, "Day", r.Day, error) && ReadInt(j, "Hour", r.Hour, error) &&
                  ReadInt(j, "Minutes", r.Minutes, error) &&
                  ReadString(j, "Title", r.Title, error) &&
                  ReadString(j, "Description", r.Description, error)))
                return false;
            // Both bounds are inclusive and checked separately: Day 366 with Hour 8784 passes, Day
            // 367 does not.
            if (r.Day < -kMaxDays || r.Day > kMaxDays || r.Hour < -kMaxHours ||
                r.Hour > kMaxHours) {
                error = "Day or Hour out of range";
                return false;
            }
            return true;
        });
}

}  // namespace Game
