// One process-wide listener on the capture facility's export notification, added with the
// first request; it outlives every scene, which is the point.
#include "scene/CapturedCakes.h"

#include <set>

#include "data/DataMain.h"
#include "platform/Capture.h"
#include "platform/engine/screen/SceneCapture.h"

namespace Game {

namespace {
struct Book {
    std::set<std::string> requested;
    int connection = 0;
};
Book& TheBook() {
    static Book book;
    return book;
}

void OnExported(int, const std::string& path) {
    if (TheBook().requested.count(path)) DataMain::AddToScreenshotList(path);
}
}  // namespace

std::string CapturedCakes::Capture(Platform::SceneCapture& capture) {
    Book& book = TheBook();
    if (!book.connection) book.connection = Platform::Capture::ExportSuccess().Connect(OnExported);
    std::string path = capture.Take();
    if (!path.empty()) book.requested.insert(path);
    return path;
}

bool CapturedCakes::IsRequested(const std::string& path) {
    return TheBook().requested.count(path) > 0;
}

void CapturedCakes::Reset() {
    Book& book = TheBook();
    if (book.connection) Platform::Capture::ExportSuccess().Disconnect(book.connection);
    book = {};
}

}  // namespace Game
