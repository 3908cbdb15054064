// The link opener where no browser should open (headless runs, tests): every link is logged and
// recorded, and reported handed over.
#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace Platform {

class LocalUrlOpener : public IUrlOpener {
public:
    void OpenURL(const std::string& url, std::function<void(bool)> done) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace Platform
