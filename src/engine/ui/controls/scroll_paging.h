// Companions of a horizontal ScrollView, on the same object.
#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace engine {

// Settles the view on one of the content's children, which are pages as wide as the view.
class PageSnap final : public Component, public IDragHandler {
 public:
  static void Describe(Type<PageSnap>& type);

  int PageCount() const { return View().content->Owner().ChildCount(); }
  int CurrentPage() const { return _page; }
  void GoToPage(int page);  // clamped
  void NextPage();          // after the last comes the first
  void PreviousPage();

  ActionEvent onPageChanged;

 private:
  void OnEndDrag(const PointerEvent&) override;
  void OnFrame() override;

  ScrollView& View() const { return *Get<ScrollView>(); }
  float PagePosition() const;

  int _page = 0;
  float _speed = 0;  // pages a second
};

// Makes a row endless: an item that leaves it at one end comes back at the other.
class EndlessScroll final : public Component {
 public:
  static void Describe(Type<EndlessScroll>& type);

  // Takes the row as it is laid out now, and frees it from its layout group and its ends.
  void Init();

  bool initOnStart = true;

 private:
  void OnStart() override;
  void Wrap();

  float _length = 0;  // of one round
};

}  // namespace engine
