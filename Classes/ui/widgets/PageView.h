// A grid that a swipe turns by whole pages.
#pragma once

#include "ui/widgets/MultiRowTableViewUtil.h"

namespace cardhall {

class PageView : public MultiRowTableViewUtil {
 public:
  static Ref<PageView> create(TableViewDataSource& source, Size viewSize, Ref<Node> container = nullptr) {
    return make<PageView>(source, viewSize, std::move(container));
  }
  using MultiRowTableViewUtil::MultiRowTableViewUtil;

  int getCellNumPerPage() const;
  int pageFromIndex(int index) const { return index / getCellNumPerPage(); }
  int getLastPage() const;
  // The page in the view's lower left corner right now.
  int getCurrentPage() const;

  // These start the slide and answer the page that it will end on.
  int floatToPage(int page);
  int prevPage() { return floatToPage(getCurrentPage() - 1); }
  int nextPage() { return floatToPage(getCurrentPage() + 1); }

  void touchEnded(const Touch& touch) override;

 protected:
  Size measureContainer() const override;

 private:
  // How far along the container a page begins.
  float startOfPage(int page) const;
};

}  // namespace cardhall
