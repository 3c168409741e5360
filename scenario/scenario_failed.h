// The failure of a scenario command that did not do or find what the script says, raised by the
// runner and by backends alike.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace trevlin::scenario {

// The runner reports it with the command's line and stops.
class ScenarioFailed : public std::exception {
 public:
  ScenarioFailed(std::string message, std::string diff)
      : message_(std::move(message)), diff_(std::move(diff)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }
  const std::string& diff() const { return diff_; }

 private:
  std::string message_;
  std::string diff_;
};

[[noreturn]] inline void Fail(std::string message, std::string diff = {}) {
  throw ScenarioFailed(std::move(message), std::move(diff));
}

}  // namespace trevlin::scenario
