#include "platform/access/module/text_runs.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace a11y {

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// A mark gives the colour it is drawn in (the differences' characters,
// the bookmarks' and the selection's cells behind them), and an attribute
// that says what the colour means ("selected", or one of our own).
Attributes MarkAttributes(const OwnMarks& marks) {
  switch (marks.mark) {
    case Mark::Difference: return {{"fg-color", ColorAttribute(marks.rgb)}, {"vexlor-difference", "true"}};
    case Mark::Bookmark: return {{"bg-color", ColorAttribute(marks.rgb)}, {"vexlor-bookmark", "true"}};
    case Mark::Selection: return {{"bg-color", ColorAttribute(marks.rgb)}, {"selected", "true"}};
  }
  return {};
}

// A piece's attributes, layer by layer: a name a later layer gives again
// takes its value (its colour is drawn over the earlier one).
void Add(Attributes& piece, const Attributes& layer) {
  for (const auto& attribute : layer) {
    const auto same = std::find_if(piece.begin(), piece.end(),
                                   [&attribute](const auto& a) { return a.first == attribute.first; });
    if (same != piece.end()) {
      same->second = attribute.second;
    } else {
      piece.push_back(attribute);
    }
  }
}

// Where a span of one layer (the selection, or a kind of mark) starts
// (+1) or ends (-1).
struct Edge {
  int at;
  size_t layer;
  int step;
};

}  // namespace

std::string ColorAttribute(uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "%u,%u,%u", (rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu);
  return text;
}

std::vector<TextRun> AttributeRuns(int length, int selectionStart, int selectionEnd,
                                   const std::vector<OwnMarks>& marks) {
  // Without spans of its own the selection's range is selected, and
  // gives no colour.
  std::vector<Attributes> layers{{{"selected", "true"}}};
  std::vector<Edge> edges;
  auto add = [&](size_t layer, int start, int end) {
    start = std::max(start, 0);
    end = std::min(end, length);
    if (start >= end) return;
    edges.push_back({start, layer, +1});
    edges.push_back({end, layer, -1});
  };
  // The selection's own spans, when given, in place of its range.
  if (std::none_of(marks.begin(), marks.end(), [](const OwnMarks& m) { return m.mark == Mark::Selection; }))
    add(0, selectionStart, selectionEnd);
  for (const OwnMarks& kind : marks) {
    layers.push_back(MarkAttributes(kind));
    for (const MarkedSpan& span : kind.spans) add(layers.size() - 1, span.start, span.end);
  }
  std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
  // How many spans of each layer cover the piece after the edges passed.
  std::vector<int> depth(layers.size(), 0);
  std::vector<TextRun> runs;
  for (size_t i = 0; i < edges.size();) {
    const int at = edges[i].at;
    for (; i < edges.size() && edges[i].at == at; ++i) depth[edges[i].layer] += edges[i].step;
    if (i == edges.size()) break;
    Attributes here;
    for (size_t layer = 0; layer < layers.size(); ++layer)
      if (depth[layer] > 0) Add(here, layers[layer]);
    if (here.empty()) continue;
    const int next = edges[i].at;
    if (!runs.empty() && runs.back().end == at && runs.back().attributes == here) {
      runs.back().end = next;
    } else {
      runs.push_back({at, next, std::move(here)});
    }
  }
  return runs;
}

}  // namespace a11y
