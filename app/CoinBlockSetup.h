#pragma once

namespace app {

// Coin blocks in every Normal game scene from now on.
void SetUpCoinBlocks();

}  // namespace app
