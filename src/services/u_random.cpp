/*
 * Picks a random position in the list of remaining ids, erases it, and refills the list once it is
 * empty.
 */
#include "services/u_random.h"

#include <numeric>

#include "engine/core/random.h"

URandom::URandom(int min, int max) : _min(std::min(min, max)), _count(max - _min + 1) { ResetList(); }

void URandom::ResetList() {
  _list.resize(_count);
  std::iota(_list.begin(), _list.end(), 0);
}

int URandom::Next() {
  _lastId = _nextId;
  _nextId = GetRandomFromList();
  return next();
}

int URandom::GetRandomFromList() {
  if (_list.empty()) ResetList();
  int position = 0;
  // A lone entry skips the loop, which could not end with _lastId at 0.
  if (_list.size() > 1) {
    const int size = static_cast<int>(_list.size());
    // In a fresh list each id sits at its own position: after a last draw of id 2, position 2 is
    // rejected.
    do position = _source ? _source->Range(0, size) : engine::RandomIndex(_list);
    while (position == _lastId);
  }
  const int id = _list[position];
  _list.erase(_list.begin() + position);
  return id;
}
