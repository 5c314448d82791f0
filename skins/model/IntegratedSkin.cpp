/*
 * Hands out a skin's theme and block parts, now if loaded or later through a list of waiting
 * callbacks. Each Fetch method fills a list that the matching Set method empties.
 */
#include "skins/model/IntegratedSkin.h"

namespace zolt {

void IntegratedSkin::FetchTheme(std::function<void(const ThemeSkin&)> callback) {
  if (!callback) return;
  if (theme_) {
    callback(*theme_);
    return;
  }
  waitingTheme_.push_back(std::move(callback));
}

void IntegratedSkin::FetchBlock(std::function<void(const BlockSkin&)> callback) {
  if (!callback) return;
  if (block_) {
    callback(*block_);
    return;
  }
  waitingBlock_.push_back(std::move(callback));
}

void IntegratedSkin::SetTheme(std::shared_ptr<const ThemeSkin> theme) {
  theme_ = std::move(theme);
  // Unloading keeps the waiting callbacks for the next load.
  if (!theme_) return;
  // The list is taken out first, so a callback that unloads the part and fetches again joins a
  // fresh list instead of the one being walked.
  auto waiting = std::move(waitingTheme_);
  waitingTheme_.clear();
  const auto keep = theme_;  // a callback may unload it
  for (auto& cb : waiting) cb(*keep);
}

void IntegratedSkin::SetBlock(std::shared_ptr<const BlockSkin> block) {
  block_ = std::move(block);
  if (!block_) return;
  auto waiting = std::move(waitingBlock_);
  waitingBlock_.clear();
  // Holds the block until the last callback returns, as in SetTheme.
  const auto keep = block_;
  for (auto& cb : waiting) cb(*keep);
}

}  // namespace zolt
