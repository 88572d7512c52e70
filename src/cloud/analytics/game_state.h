// What analytics asks of the games. Each is answered by the active component that implements it.
#pragma once

#include <string>

namespace OrvelCore::Analytics {

class ICurrentDepartment {
 public:
  virtual std::string GetCurrentDepartmentName() const = 0;  // "Sticker" for the object StickerDepartment
  virtual int CurrentDepartmentIndex() const = 0;            // painting is 0

 protected:
  ~ICurrentDepartment() = default;
};

class ILastPaintTool {
 public:
  virtual std::string LastDrawModeName() const = 0;  // "Pencil"; empty with no tool in hand

 protected:
  ~ILastPaintTool() = default;
};

class ICurrentPort {
 public:
  virtual std::string CurrentPortName() const = 0;  // the object's name as it stands

 protected:
  ~ICurrentPort() = default;
};

}  // namespace OrvelCore::Analytics
