/*
 * Turns label markup into a flat list of styled runs. The Parser reads the string once, collecting
 * characters in pending_ while tags change the current style; Flush turns the collected text into
 * a run. Flush therefore has to come before each style change, sprite or line break, or the text
 * would get the wrong style or position. PlainTextRuns builds the same kind of list without
 * reading tags, and PlainText goes back from runs to a string.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

namespace {

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays in the value.
std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> ParseNumber(const std::string& v) {
  float out = 0;
  const char* b = v.data();
  const char* e = v.data() + v.size();
  auto [p, ec] = std::from_chars(b, e, out);
  // The whole value must be a number: "12px", an empty value, zero and negatives are refused,
  // which leaves the tag as literal text.
  if (ec != std::errc() || p != e || out <= 0) return std::nullopt;
  return out;
}

std::optional<int> ParseIndex(const std::string& v) {
  int out = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // Zero is a valid index here, unlike in ParseNumber; a number too large for int is refused
  // through ec.
  if (ec != std::errc() || p != v.data() + v.size() || out < 0) return std::nullopt;
  return out;
}

// Holds the state of one parse; Run moves the result out, so a Parser is meant for one string.
class Parser {
 public:
  Parser(float baseSize, Color baseColor) : sizes_{baseSize}, colors_{baseColor} {}

  std::vector<RichTextRun> Run(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
      char c = s[i];
      if (c == '\n') {
        Flush();
        RichTextRun br;
        br.kind = RichTextRun::Kind::LineBreak;
        Stamp(br);
        out_.push_back(br);
        ++i;
        continue;
      }
      if (c == '<') {
        size_t close = s.find('>', i + 1);
        size_t nextOpen = s.find('<', i + 1);
        // In "1 < 2 <b>" the first '<' meets another '<' before a '>', so it stays text and the
        // second one opens the tag.
        if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close) &&
            Tag(s.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // A refused tag adds just its '<' here, and the characters after it are then read as usual.
      pending_ += c;
      ++i;
    }
    Flush();
    return std::move(out_);
  }

 private:
  void Stamp(RichTextRun& r) const {
    // back() is valid because Close leaves the first entry, the base style, on each stack.
    r.fontSize = sizes_.back();
    r.color = colors_.back();
    r.bold = bold_ > 0;
    r.italic = italic_ > 0;
  }

  void Flush() {
    if (pending_.empty()) return;
    RichTextRun r;
    r.text = std::move(pending_);
    pending_.clear();
    Stamp(r);
    if (!out_.empty()) {
      // Joins text whose style did not change in the end: "a<b></b>b" gives the single run "ab".
      RichTextRun& last = out_.back();
      if (last.kind == RichTextRun::Kind::Text && last.fontSize == r.fontSize && last.color == r.color &&
          last.bold == r.bold && last.italic == r.italic) {
        last.text += r.text;
        return;
      }
    }
    out_.push_back(std::move(r));
  }

  // Each attribute has its own stack, so closing tags may come in any order.
  bool Close(const std::string& name) {
    Flush();
    if (name == "size" && sizes_.size() > 1) sizes_.pop_back();
    else if (name == "color" && colors_.size() > 1) colors_.pop_back();
    else if (name == "b" && bold_ > 0) --bold_;
    else if (name == "i" && italic_ > 0) --italic_;
    return true;  // a stray closing tag is dropped
  }

  // Returns true when the tag is consumed and false when it is to stay in the text.
  bool Tag(const std::string& body) {
    if (body.empty()) return false;
    if (body[0] == '/') {
      std::string name = Lower(body.substr(1));
      if (name == "size" || name == "color" || name == "b" || name == "i") return Close(name);
      return false;
    }
    // Names are matched in lower case but values are cut from body, so a sprite name keeps its
    // case.
    std::string lower = Lower(body);
    if (lower == "b" || lower == "i") {
      Flush();
      ++(lower == "b" ? bold_ : italic_);
      return true;
    }
    if (lower.rfind("size=", 0) == 0) {
      auto n = ParseNumber(Unquote(body.substr(5)));
      // Values are checked before Flush and the push, so a refused tag leaves the style and the
      // collected text untouched.
      if (!n) return false;
      Flush();
      sizes_.push_back(*n);
      return true;
    }
    if (lower.rfind("color=", 0) == 0) {
      std::string v = Unquote(body.substr(6));
      Color col;
      if (!Color::FromHex(v.c_str(), col)) return false;
      Flush();
      colors_.push_back(col);
      return true;
    }
    if (lower.rfind("sprite", 0) == 0) return Sprite(body.substr(6));
    return false;
  }

  bool Sprite(const std::string& rest) {
    RichTextRun r;
    r.kind = RichTextRun::Kind::Sprite;
    if (!rest.empty() && rest[0] == '=') {
      auto n = ParseIndex(Unquote(rest.substr(1)));
      if (!n) return false;
      r.spriteIndex = *n;
    } else if (!rest.empty() && rest[0] == ' ') {
      std::string attr = rest.substr(1);
      while (!attr.empty() && attr.front() == ' ') attr.erase(attr.begin());
      while (!attr.empty() && attr.back() == ' ') attr.pop_back();
      std::string la = Lower(attr);
      // The rest of the tag counts as one attribute, so name="big star" keeps its inner space.
      if (la.rfind("name=", 0) == 0) {
        r.spriteName = Unquote(attr.substr(5));
        if (r.spriteName.empty()) return false;
      } else if (la.rfind("index=", 0) == 0) {
        auto n = ParseIndex(Unquote(attr.substr(6)));
        if (!n) return false;
        r.spriteIndex = *n;
      } else {
        return false;
      }
    } else {
      return false;
    }
    Flush();
    Stamp(r);
    out_.push_back(std::move(r));
    return true;
  }

  // The last entry of each stack is the style in force.
  std::vector<float> sizes_;
  std::vector<Color> colors_;
  // Counts of open tags rather than flags: after "<b><b>x</b>" the text is still bold.
  int bold_ = 0;
  int italic_ = 0;
  std::vector<RichTextRun> out_;
  std::string pending_;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(const std::string& markup, float baseSize, Color baseColor) {
  return Parser(baseSize, baseColor).Run(markup);
}

std::string PlainText(const std::vector<RichTextRun>& runs) {
  std::string s;
  for (auto& r : runs) {
    if (r.kind == RichTextRun::Kind::Text) s += r.text;
    else if (r.kind == RichTextRun::Kind::LineBreak) s += '\n';
  }
  return s;
}

// Empty lines give no text run, only their break: "a\n\nb" becomes a, break, break, b. An empty
// string gives an empty list.
std::vector<RichTextRun> PlainTextRuns(const std::string& text, float size, Color color) {
  std::vector<RichTextRun> out;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    RichTextRun r;
    r.text = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    r.fontSize = size;
    r.color = color;
    if (!r.text.empty()) out.push_back(r);
    if (nl == std::string::npos) break;
    // The break keeps the size and colour of its line, as the breaks from ParseRichText carry the
    // style in force.
    RichTextRun br = r;
    br.kind = RichTextRun::Kind::LineBreak;
    br.text.clear();
    out.push_back(br);
    start = nl + 1;
  }
  return out;
}

}  // namespace engine
