#pragma once
// The toolkit showcase (mergeduo --gallery): builds the "Main" component of res/UI/Gallery on GRoot.

namespace app {

void BuildGallery();

}  // namespace app
