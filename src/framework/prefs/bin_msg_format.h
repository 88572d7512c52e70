#pragma once

#include <bit>

#include "framework/prefs/value.h"

// What the encoder and the decoder must agree on.
namespace BinMsg::format {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The first byte of a value. From AsciiText on, only the top three bits are the tag; the rest begin a count.
enum Tag : std::uint8_t {
  None = 0x00,
  True,
  False,
  Byte,
  Char,
  Short,
  UShort,
  Int8,
  Int16,
  Int32,
  UInt16,
  UInt32,
  Long,
  ULong,
  Float,
  Double,
  Time,
  Vector2,
  Vector3,
  Vector4,
  Color,
  Color32,
  Rect,
  BoundsOrQuaternion,
  RecordReference,
  RecordBody,
  FarTextReference = 0x1B,
  NearTextReference = 0x1C,  // to 0x1F: the low two bits belong to the entry number
  AsciiText = 0x20,
  WideText = 0x40,
  ArrayBody = 0x60,
  ListBody = 0x80,
  TableBody = 0xC0,
};

// The byte after an array's count is one of these, or begins the element type.
enum Subtype : std::uint8_t { TwoDimensions = 0x21, FourDimensions = 0x23, QueueBody = 0x27, StackBody = 0x28 };

inline constexpr std::size_t kHeaderSize = 6;
inline constexpr std::size_t kNearTexts = 1024;
inline constexpr std::size_t kMostTexts = 65536;
inline constexpr Date kEpoch = std::chrono::sys_days(std::chrono::year(1980) / 1 / 1);

constexpr bool IsRemembered(std::size_t units, std::size_t textsSoFar) {
  return units >= 1 && units <= 255 && textsSoFar < kMostTexts;
}

// Whether an array of one dimension writes its elements without their tags.
inline bool IsPacked(const ElementType& type) {
  constexpr ElementType::Code kPacked[] = {ElementType::Byte,    ElementType::Float, ElementType::Vector2,
                                           ElementType::Vector3, ElementType::Color, ElementType::Color32};
  return type.arraysOf.empty() && std::ranges::find(kPacked, type.code) != std::end(kPacked);
}

}  // namespace BinMsg::format
