#pragma once

#include <atomic>
#include <memory>

#include "engine/platform/device.h"

namespace OrvelCore::Utils::AndroidPermissions {

// The system's alert. Its button is pressed on the system's own thread, so the game polls for that. Copies are one
// dialog.
class AndroidDialog final {
 public:
  AndroidDialog(std::string title, std::string messageText, std::string yesText)
      : _texts{std::move(title), std::move(messageText), std::move(yesText)} {}

  void ShowDialog() const { engine::CurrentDevice().ShowDialog(_texts, PositiveButtonListener{_isPressYes}); }
  bool IsPressYes() const { return *_isPressYes; }

 private:
  struct PositiveButtonListener {
    void operator()() const { *isPressYes = true; }

    std::shared_ptr<std::atomic<bool>> isPressYes;  // shared, since the alert may outlive whoever waited for it
  };

  engine::Dialog _texts;
  std::shared_ptr<std::atomic<bool>> _isPressYes = std::make_shared<std::atomic<bool>>();
};

}  // namespace OrvelCore::Utils::AndroidPermissions
