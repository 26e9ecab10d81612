/*
 * Walks an object along a shared point list by chaining tween completions: each finished tween
 * starts the next with index + 1, and the last one runs the callback.
 */
#include "ui/widgets/PathTween.h"

#include <string>
#include <utility>

#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {

void PathTween::FlySigle(gui::GObject* obj, Points points, int index, std::function<void()> callback,
                         float secondsPerPoint) {
    if (obj == nullptr || !points || index < 0 || index >= static_cast<int>(points->size())) {
        platform::Log::Error("PathTween.FlySigle: cannot start the tween to point " + std::to_string(index) +
                             (obj == nullptr ? " (no object)" : "") +
                             (points ? " of " + std::to_string(points->size()) : " (no points)"));
        return;
    }
    const Vector2 to = (*points)[static_cast<size_t>(index)];
    // Both to and last are taken before points is moved into the completion handler below.
    const int last = static_cast<int>(points->size()) - 1;
    // The tween holds obj by handle: when obj dies the tween dies silently and the chain ends.
    obj->TweenMove({to.x, to.y}, secondsPerPoint)
        .SetEase(gui::EaseType::Linear)
        .OnComplete([obj, points = std::move(points), index, last, callback = std::move(callback),
                     secondsPerPoint](gui::GTweener&) mutable {
            if (index >= last) {
                if (callback) callback();
                return;
            }
            // Every hop lasts secondsPerPoint whatever its length, so wider gaps are crossed
            // faster; 10 points from index 0 at 0.05 s take 0.5 s.
            FlySigle(obj, std::move(points), index + 1, std::move(callback), secondsPerPoint);
        });
}

}  // namespace game
