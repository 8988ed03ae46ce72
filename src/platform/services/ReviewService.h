#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Services {

/// The store's leave to show its review dialog once.
struct ReviewInfo {
    QString ticket;
};

/// The store's own review dialog.
class ReviewService {
public:
    /// The name of an error code, or none for success.
    using Error = std::optional<QString>;

    virtual ~ReviewService() = default;

    virtual void RequestFlow(std::function<void(const Error&, const ReviewInfo&)> done) = 0;
    virtual void LaunchFlow(const ReviewInfo& info, std::function<void(const Error&)> done) = 0;
};

} // namespace Services
