#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The store's leave to show its prompt once.
struct ReviewInfo {
  std::string token;
};

/// One conversation with the store. Call it on the main thread; it may answer on any.
/// `error` is the name of the store's error code, and empty on success.
class ReviewClient {
public:
  virtual ~ReviewClient() = default;
  virtual void RequestInfo(std::function<void(ReviewInfo info, std::string error)> onAnswered) = 0;
  virtual void Launch(const ReviewInfo& info, std::function<void(std::string error)> onFinished) = 0;
};

/// The store's in-app review prompt.
class Review {
public:
  virtual ~Review() = default;
  virtual std::shared_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace platform
