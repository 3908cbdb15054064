// The share sheet where there is none to show (headless runs, tests): every request is recorded
// and reported handed over when the file is a picture.
#pragma once

#include <vector>

#include "platform/Share.h"

namespace Platform {

class LocalShare : public IShare {
public:
    void ShareFile(const ShareRequest& request, std::function<void(bool)> done) override;
    const std::vector<ShareRequest>& Requests() const { return _requests; }

private:
    std::vector<ShareRequest> _requests;
};

}  // namespace Platform
