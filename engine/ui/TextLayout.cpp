#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/render/LineBreaker.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// One code point of the label (a sprite and a line break count as one).
struct Unit {
  size_t run = 0;
  size_t begin = 0, end = 0;  // bytes in the run's text
  float width = 0;
  bool space = false;
  bool hardBreak = false;     // '\n' or another mandatory break character
  bool mark = false;          // joins the code point before it: never a line start
  BreakAfter after = BreakAfter::None;
};

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A); }

// Combining marks, joiners and variation selectors stay with their base character
// when a word is cut.
bool IsMark(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
         (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Lets a line that exactly fits its own measured width stay one line.
constexpr float kSlack = 1e-3f;

class Builder {
 public:
  Builder(const std::vector<RichTextRun>& runs, const std::vector<Unit>& units, const TextLayoutOptions& o,
          const TextMeasure& m)
      : runs_(runs), units_(units), o_(o), m_(m) {}

  std::vector<TextLine> Run() {
    float limit = o_.maxWidth + kSlack;
    size_t i = 0;
    while (i < units_.size()) {
      size_t end = i;  // the segment: up to and including the next break opportunity
      while (end < units_.size() && units_[end].after != BreakAfter::Must && units_[end].after != BreakAfter::Allow)
        ++end;
      end = std::min(end + 1, units_.size());
      float full = 0, trimmed = 0;
      for (size_t k = i; k < end; ++k) {
        full += units_[k].width;
        if (!units_[k].space && !units_[k].hardBreak) trimmed = full;
      }
      // Leading spaces alone never make a line of their own.
      if (ink_ > 0 && width_ + trimmed > limit) Finish(false);
      if (ink_ == 0 && trimmed > limit) {
        Cut(i, end, limit);
      } else {
        for (size_t k = i; k < end; ++k) Add(k);
      }
      const Unit& last = units_[end - 1];
      if (last.hardBreak) Finish(true, &last);
      i = end;
    }
    Finish(true);
    return std::move(lines_);
  }

 private:
  // A word wider than the line: as many characters as fit on each line, at least one.
  void Cut(size_t from, size_t to, float limit) {
    for (size_t k = from; k < to; ++k) {
      const Unit& u = units_[k];
      if (ink_ > 0 && !u.space && !u.hardBreak && !u.mark && width_ + u.width > limit) Finish(false);
      Add(k);
    }
  }

  void Add(size_t k) {
    line_.push_back(k);
    width_ += units_[k].width;
    if (!units_[k].space && !units_[k].hardBreak) ++ink_;
  }

  // Ends the current line. A soft break drops the spaces the line ends with; a hard
  // one keeps them (they were typed) and gives an empty line its break's height.
  void Finish(bool hard, const Unit* breakUnit = nullptr) {
    if (!hard) {
      while (!line_.empty() && units_[line_.back()].space) {
        width_ -= units_[line_.back()].width;
        line_.pop_back();
      }
    }
    TextLine out;
    float width = 0;
    for (size_t k : line_) {
      const Unit& u = units_[k];
      const RichTextRun& src = runs_[u.run];
      if (u.hardBreak && src.kind == RichTextRun::Kind::LineBreak) continue;
      width += u.width;
      out.height = std::max(out.height, m_.LineHeight(src.fontSize));
      bool merge = !out.runs.empty() && lastRun_ == u.run && src.kind == RichTextRun::Kind::Text;
      if (merge) {
        out.runs.back().text.append(src.text, u.begin, u.end - u.begin);
        continue;
      }
      RichTextRun piece = src;
      if (src.kind == RichTextRun::Kind::Text) piece.text = src.text.substr(u.begin, u.end - u.begin);
      out.runs.push_back(std::move(piece));
      lastRun_ = u.run;
    }
    lastRun_ = static_cast<size_t>(-1);
    out.width = width;
    if (out.height == 0)
      out.height = m_.LineHeight(breakUnit ? runs_[breakUnit->run].fontSize : o_.baseFontSize);
    // Every line is kept: a break that ends the text leaves an empty line after it.
    lines_.push_back(std::move(out));
    line_.clear();
    width_ = 0;
    ink_ = 0;
  }

  const std::vector<RichTextRun>& runs_;
  const std::vector<Unit>& units_;
  const TextLayoutOptions& o_;
  const TextMeasure& m_;
  std::vector<TextLine> lines_;
  std::vector<size_t> line_;
  float width_ = 0;
  size_t ink_ = 0;  // characters on the line that are not spaces
  size_t lastRun_ = static_cast<size_t>(-1);
};

}  // namespace

std::vector<TextLine> LayoutText(const std::vector<RichTextRun>& runs, const TextLayoutOptions& options,
                                 const TextMeasure& measure) {
  // The label as one string, so break opportunities see across style changes; a
  // sprite stands in as an object replacement character.
  std::string flat;
  std::vector<Unit> units;
  std::vector<size_t> flatEnd;
  for (size_t r = 0; r < runs.size(); ++r) {
    const RichTextRun& run = runs[r];
    if (run.kind == RichTextRun::Kind::Text) {
      for (size_t i = 0; i < run.text.size();) {
        Unit u;
        u.run = r;
        u.begin = i;
        char32_t cp = DecodeUtf8(run.text, i);
        u.end = i;
        u.space = IsSpace(cp);
        u.mark = IsMark(cp);
        u.width = measure.LineWidth(run.text.substr(u.begin, u.end - u.begin), run.fontSize);
        flat.append(run.text, u.begin, u.end - u.begin);
        units.push_back(u);
        flatEnd.push_back(flat.size());
      }
    } else {
      Unit u;
      u.run = r;
      if (run.kind == RichTextRun::Kind::LineBreak) {
        u.hardBreak = true;
        flat += '\n';
      } else {
        u.width = options.spriteWidth ? options.spriteWidth(run) : run.fontSize;
        AppendUtf8(flat, 0xFFFC);
      }
      units.push_back(u);
      flatEnd.push_back(flat.size());
    }
  }
  auto breaks = LineBreakOpportunities(flat);
  for (size_t k = 0; k < units.size(); ++k) {
    units[k].after = breaks[flatEnd[k] - 1];
    // Mandatory breaks inside a run (a line separator, "\r") end the line like '\n';
    // the one libunibreak reports at the end of the text does not.
    if (units[k].after == BreakAfter::Must && k + 1 < units.size()) units[k].hardBreak = true;
  }
  return Builder(runs, units, options, measure).Run();
}

std::string LineText(const TextLine& line) {
  std::string out;
  for (auto& r : line.runs)
    if (r.kind == RichTextRun::Kind::Text) out += r.text;
  return out;
}

}  // namespace engine
