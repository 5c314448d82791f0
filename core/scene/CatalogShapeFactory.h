#pragma once
#include "core/shapes/ShapeFactory.h"

namespace zolt {

// Deals catalogue shapes drawn uniformly (the playground's dealing rule).
class CatalogShapeFactory : public ShapeFactory {
 protected:
  std::vector<const Shape*> PullShapesImpl(int count) override;
};

}  // namespace zolt
