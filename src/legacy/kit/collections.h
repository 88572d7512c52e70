// Blocks that hold other blocks, on their own line or one line each, and the kit's read-only item lists.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "legacy/kit/storage.h"
#include "legacy/kit/utils.h"

namespace Engine::Common {

// An item that knows the collection that owns it.
class IChild {
 public:
  virtual ~IChild() = default;
  virtual const void* Parent() const = 0;
  virtual void SetParent(const void* parent) = 0;
};

template <class TId>
class IOwnerId {
 public:
  virtual ~IOwnerId() = default;
  virtual TId Id() const = 0;
  virtual void SetId(TId id) = 0;
};

class IResettable {
 public:
  virtual ~IResettable() = default;
  virtual void Expose() = 0;
};

// The owner bookkeeping that a child does for itself.
class Child : public IChild {
 public:
  const void* Parent() const override { return mParent; }
  void SetParent(const void* parent) override { mParent = parent; }

 private:
  const void* mParent = nullptr;
};

// An item that can be disposed when its list lets go of it.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Engine::Common

namespace Engine::Storage::Collections {

template <class T>
  requires std::is_base_of_v<DataBlock, T> && std::is_default_constructible_v<T>
class List : public DataBlock, public Common::IResettable {
 public:
  using Item = std::shared_ptr<T>;

  explicit List(bool flatFormat = false) : mFlatFormat(flatFormat) { Expose(); }
  ~List() override = default;

  // None outside the list.
  Item operator[](std::size_t index) const { return GetByIndex(index); }
  Item GetByIndex(std::size_t index) const { return index < mItems.size() ? mItems[index] : nullptr; }
  void Set(std::size_t index, Item item) { mItems.at(index) = std::move(item); }
  std::size_t Count() const { return mItems.size(); }
  bool IsReadOnly() const { return false; }
  int IndexOf(const Item& item) const {
    const auto found = std::ranges::find(mItems, item);
    return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
  }
  bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }
  int ItemCount() const { return mItemCount; }

  // Refused for an item that another collection owns.
  virtual bool Add(Item item) {
    if (!Adopt(item)) return false;
    mItems.push_back(std::move(item));
    return true;
  }
  virtual bool Insert(std::size_t index, Item item) {
    if (index > mItems.size() || !Adopt(item)) return false;
    mItems.insert(mItems.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return true;
  }
  // Refused for an item that another collection owns.
  virtual bool Remove(const Item& item) {
    if (const auto* child = AsChild(item); child && child->Parent() != this) return false;
    const auto found = std::ranges::find(mItems, item);
    if (found == mItems.end()) return false;
    mItems.erase(found);
    if (auto* child = AsChild(item)) child->SetParent(nullptr);
    return true;
  }
  virtual void RemoveAt(std::size_t index) {
    if (index >= mItems.size()) return;
    Item item = mItems[index];
    if (const auto* child = AsChild(item); child && child->Parent() != this) {
      engine::LogWarning("List item have incorrect parent!");
      return;
    }
    mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* child = AsChild(item)) child->SetParent(nullptr);
    DisposeItem(item);
  }
  virtual void Clear() {
    Release();
    mItemCount = 0;
  }
  virtual void Dispose() { Release(); }
  void Expose() override { mItemCount = 0; }

  void WriteData(BlockWriter& writer) override {
    writer.Write(static_cast<int>(mItems.size()));
    if (mFlatFormat) {
      for (const Item& item : mItems) item->WriteData(writer);
    }
  }
  void ReadData(BlockReader& reader) override {
    mItems.clear();
    mItemCount = reader.ReadInt();
    if (mFlatFormat) ReadItems(reader);
  }
  using DataBlock::Load;
  using DataBlock::Save;
  void Save(std::ostream& writer) override {
    DataBlock::Save(writer);
    if (!mFlatFormat) {
      for (const Item& item : mItems) item->Save(writer);
    }
  }
  void Load(std::istream& reader) override {
    Clear();
    DataBlock::Load(reader);
    if (!mFlatFormat) {
      for (int i = 0; i < mItemCount; ++i) {
        auto item = std::make_shared<T>();
        BeforeLoadItem(*item);
        item->Load(reader);
        Add(std::move(item));
      }
    }
  }
  // In the given format for this call only.
  void Save(std::ostream& writer, bool flatFormat) {
    const bool stored = std::exchange(mFlatFormat, flatFormat);
    Save(writer);
    mFlatFormat = stored;
  }
  void Load(std::istream& reader, bool flatFormat) {
    const bool stored = std::exchange(mFlatFormat, flatFormat);
    Load(reader);
    mFlatFormat = stored;
  }

 protected:
  virtual void DisposeItem(const Item& item) {
    if (auto* disposable = dynamic_cast<Common::IDisposable*>(item.get())) disposable->Dispose();
  }
  virtual void BeforeLoadItem(T&) {}

  std::vector<Item> mItems;
  int mItemCount = 0;
  bool mFlatFormat = false;

 private:
  static Common::IChild* AsChild(const Item& item) { return dynamic_cast<Common::IChild*>(item.get()); }
  bool Adopt(const Item& item) {
    if (!item) return false;
    auto* child = AsChild(item);
    if (child && child->Parent()) return false;
    if (child) child->SetParent(this);
    return true;
  }
  void ReadItems(BlockReader& reader) {
    for (int i = 0; i < mItemCount; ++i) {
      auto item = std::make_shared<T>();
      BeforeLoadItem(*item);
      item->ReadData(reader);
      Add(std::move(item));
    }
  }
  void Release() {
    for (const Item& item : mItems) {
      if (auto* child = AsChild(item)) child->SetParent(nullptr);
      DisposeItem(item);
    }
    mItems.clear();
  }
};

// Items that order themselves by their ids (operator<), found by a binary search.
template <class TId, class T>
  requires std::is_base_of_v<Common::IOwnerId<TId>, T>
class SortedList : public List<T> {
 public:
  using Item = typename List<T>::Item;

  explicit SortedList(bool flatFormat = false) : List<T>(flatFormat) {}

  Item Get(const TId& id) const {
    const int found = FindId(id);
    return found >= 0 ? this->mItems[static_cast<std::size_t>(found)] : nullptr;
  }
  Item operator()(const TId& id) const { return Get(id); }
  bool ContainsId(const TId& id) const { return FindId(id) >= 0; }
  // The item's index, or a negative number when there is none.
  int FindId(const TId& id) const {
    mEtalon->SetId(id);
    const auto found = std::lower_bound(this->mItems.begin(), this->mItems.end(), mEtalon,
                                        [](const Item& a, const Item& b) { return *a < *b; });
    if (found == this->mItems.end() || *mEtalon < **found) return -1 - static_cast<int>(found - this->mItems.begin());
    return static_cast<int>(found - this->mItems.begin());
  }
  bool RemoveId(const TId& id) {
    const int found = FindId(id);
    if (found < 0) return false;
    this->RemoveAt(static_cast<std::size_t>(found));
    return true;
  }
  void Sort() {
    std::ranges::stable_sort(this->mItems, [](const Item& a, const Item& b) { return *a < *b; });
  }

  bool Add(Item item) override {
    if (!item) return false;
    if (auto* child = dynamic_cast<Common::IChild*>(item.get()); child && child->Parent()) return false;
    if (!CorrectId(*item)) return false;
    return List<T>::Add(std::move(item));
  }
  using List<T>::Load;
  void Load(std::istream& reader) override {
    List<T>::Load(reader);
    Sort();
  }

  virtual TId GetUniqueItemId() = 0;
  virtual TId GetInvalidItemId() = 0;

  // Keeps an id that is valid and free; otherwise hands out a new one, and says whether it is valid.
  bool CorrectId(T& item) {
    if (item.Id() != GetInvalidItemId() && !ContainsId(item.Id())) return true;
    item.SetId(GetUniqueItemId());
    return item.Id() != GetInvalidItemId();
  }

 protected:
  // Free ids from just above the last item's, for the unique-id steps of subclasses.
  template <class Number>
  Number UniqueNumber(Number invalid) const {
    constexpr Number kLast = std::numeric_limits<Number>::max() - 1;
    Number start = 0;
    if (!this->mItems.empty()) {
      if (this->mItems.back()->Id() == kLast) return invalid;
      start = static_cast<Number>(this->mItems.back()->Id() + 1);
    }
    for (Number id = start;; ++id) {
      if (!ContainsId(id)) return id;
      if (id == kLast) return invalid;
    }
  }
  std::string UniqueText(const std::function<std::string(std::int64_t)>& format, const std::string& invalid) const {
    int n = 0;
    if (!this->mItems.empty()) Common::Utils::TryParseEnd(this->mItems.back()->Id(), n);
    for (std::int64_t k = n, tries = 0; tries < 4294967295LL; ++k, ++tries) {
      std::string id = format(k);
      if (!ContainsId(id)) return id;
    }
    return invalid;
  }

 private:
  std::shared_ptr<T> mEtalon = std::make_shared<T>();
};

}  // namespace Engine::Storage::Collections

namespace Engine::ScriptableObjects::Collections {

// Items authored with the content, read-only at run time. After its data is loaded each child item gets the list
// as its owner.
template <class T>
class List {
 public:
  using Item = std::shared_ptr<T>;

  std::vector<Item> _items;

  Item operator[](std::size_t index) const { return index < _items.size() ? _items[index] : nullptr; }
  void Set(std::size_t index, Item item) { _items.at(index) = std::move(item); }
  std::size_t Count() const { return _items.size(); }
  bool IsReadOnly() const { return true; }
  int IndexOf(const Item& item) const {
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
  }
  bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  [[noreturn]] void Add(Item) { throw std::logic_error("The list is read-only"); }
  [[noreturn]] void Clear() { throw std::logic_error("The list is read-only"); }
  [[noreturn]] void Insert(std::size_t, Item) { throw std::logic_error("The list is read-only"); }
  [[noreturn]] void Remove(const Item&) { throw std::logic_error("The list is read-only"); }
  [[noreturn]] void RemoveAt(std::size_t) { throw std::logic_error("The list is read-only"); }

  virtual ~List() = default;
  virtual void OnAfterLoad() {
    for (const Item& item : _items) {
      if (auto* child = dynamic_cast<Common::IChild*>(item.get()); child && !child->Parent()) child->SetParent(this);
    }
  }
  virtual void OnBeforeSave() {}
};

// The authored items are expected in the order of their ids.
template <class TId, class T>
class SortedList : public List<T> {
 public:
  using Item = typename List<T>::Item;

  Item Get(const TId& id) const {
    const int found = FindId(id);
    return found >= 0 ? this->_items[static_cast<std::size_t>(found)] : nullptr;
  }
  bool ContainsId(const TId& id) const { return FindId(id) >= 0; }
  int FindId(const TId& id) const {
    mEtalon->SetId(id);
    const auto found = std::lower_bound(this->_items.begin(), this->_items.end(), mEtalon,
                                        [](const Item& a, const Item& b) { return *a < *b; });
    if (found == this->_items.end() || *mEtalon < **found) return -1 - static_cast<int>(found - this->_items.begin());
    return static_cast<int>(found - this->_items.begin());
  }
  void Sort() {
    std::ranges::stable_sort(this->_items, [](const Item& a, const Item& b) { return *a < *b; });
  }

 private:
  std::shared_ptr<T> mEtalon = std::make_shared<T>();
};

}  // namespace Engine::ScriptableObjects::Collections

namespace Engine::Collections {

// Visits array[startIndex] up to, not including, array[count]: `count` is the end position.
template <class T>
class ArrayEnumerator {
 public:
  ArrayEnumerator(const std::vector<T>* array, int startIndex, int count)
      : mIndex(startIndex - 1), mStartIndex(startIndex), mCount(count), mArray(array) {}

  bool MoveNext() {
    if (!mArray) return false;
    ++mIndex;
    return mIndex < mCount && mIndex < static_cast<int>(mArray->size());
  }
  T Current() const {
    return mArray && mIndex >= 0 && mIndex < mCount && mIndex < static_cast<int>(mArray->size())
               ? (*mArray)[static_cast<std::size_t>(mIndex)]
               : T{};
  }
  int Index() const { return mIndex; }
  void Reset() { mIndex = mStartIndex - 1; }
  void Dispose() { mArray = nullptr; }

 private:
  int mIndex, mStartIndex, mCount;
  const std::vector<T>* mArray;
};

}  // namespace Engine::Collections
