// The story pictures of the model screen's picture page, under the media
// root (the chart and the lessons' pictures are the lesson screen's, in its
// layout). The screens put the media root in front; the generator writes
// exactly these. Data only.
#pragma once

namespace print_pictures {

constexpr const char kStoryFolder[] = "paperres\\Print\\BackPrn\\";

// Printable pictures 0 to 16 of the picture page: three of each story
// (hawk, bear, frog, fox and monkey, goose), then two of the whole journey.
constexpr int kStoryPictureCount = 17;
inline constexpr const char* kStoryPictureFiles[kStoryPictureCount] = {
    "scene01_1.jpg", "scene01_2.jpg", "scene01_3.jpg", "scene02_1.jpg", "scene02_2.jpg", "scene02_3.jpg",
    "scene03_1.jpg", "scene03_2.jpg", "scene03_3.jpg", "scene04_1.jpg", "scene04_2.jpg", "scene04_3.jpg",
    "scene05_1.jpg", "scene05_2.jpg", "scene05_3.jpg", "se1.jpg",       "se2.jpg",
};

}  // namespace print_pictures
