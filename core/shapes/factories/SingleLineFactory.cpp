/*
 * Each deal asks the line three separate times and keeps the draws in order.
 */
#include "core/shapes/factories/SingleLineFactory.h"

namespace zolt {

std::vector<const Shape*> SingleLineFactory::Deal(int) {
  std::vector<const Shape*> shapes;
  for (int i = 0; i < 3; ++i) shapes.push_back(_line->GetRandomShape());
  return shapes;
}

}  // namespace zolt
