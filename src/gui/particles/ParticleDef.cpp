/*
 * Turns the JSON text of a particle effect into a checked ParticleDef and answers what a running
 * effect asks of it. FromJson reads field by field with small helpers that either fall back to a
 * default or throw, and one catch turns a throw into the error text, so a caller gets a whole
 * definition or none. Clamping and sorting happen there, and the later methods rely on it: ColorAt
 * and SizeAt walk keys that must be in time order, and Capacity divides by a duration that must
 * not be zero.
 */
#include "gui/particles/ParticleDef.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

using Json = nlohmann::json;

// A missing key and a value of the wrong type both give the fallback here, whereas Range and
// ParseColor throw on a wrong type.
float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A range is either one number or [min, max].
void Range(const Json& j, const char* key, float& lo, float& hi) {
    auto it = j.find(key);
    // An absent key leaves lo and hi untouched, so the defaults in the struct stand.
    if (it == j.end()) return;
    if (it->is_number()) {
        lo = hi = it->get<float>();
    } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        lo = (*it)[0].get<float>();
        hi = (*it)[1].get<float>();
        if (hi < lo) std::swap(lo, hi);
    } else {
        throw std::runtime_error(std::string("\"") + key + "\" must be a number or [min, max]");
    }
}

Color ParseColor(const Json& j) {
    if (!j.is_string()) throw std::runtime_error("colours are strings like \"#FFAA00\" or \"#80FFAA00\"");
    auto c = Color::Parse(j.get<std::string>());
    if (!c) throw std::runtime_error("bad colour \"" + j.get<std::string>() + "\"");
    return *c;
}

template <class T, class F>
T Lerp(const std::vector<T>& keys, float t, F mix, T fallback) {
    // The keys must be sorted by t. Before the first key and after the last the end key holds, so
    // a single key means a constant value.
    if (keys.empty()) return fallback;
    if (t <= keys.front().t) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            float span = keys[i].t - keys[i - 1].t;
            // With keys at 0.2 and 0.6, t = 0.3 gives (0.3 - 0.2) / 0.4 = 0.25. Of two keys at the
            // same t the first wins at exactly that moment and the second starts the next blend,
            // which makes a hard step.
            float f = span > 0 ? (t - keys[i - 1].t) / span : 1;
            return mix(keys[i - 1], keys[i], f);
        }
    }
    return keys.back();
}

}  // namespace

std::optional<ParticleDef> ParticleDef::FromJson(std::string_view json, std::string& error) {
    Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    try {
        ParticleDef d;
        // value() uses the default only for a missing key; a value of the wrong type, such as a
        // number here, throws and rejects the whole definition.
        std::string shape = j.value("shape", "point");
        if (shape == "point")
            d.shape = Shape::Point;
        else if (shape == "circle")
            d.shape = Shape::Circle;
        else if (shape == "rect")
            d.shape = Shape::Rect;
        else if (shape == "edge")
            d.shape = Shape::Edge;
        else
            throw std::runtime_error("unknown shape \"" + shape + "\"");
        d.radius = std::max(0.0f, Num(j, "radius", 0));
        d.width = std::max(0.0f, Num(j, "width", 0));
        d.height = std::max(0.0f, Num(j, "height", 0));
        d.fromEdgeOnly = j.value("edgeOnly", false);
        d.rate = std::max(0.0f, Num(j, "rate", 0));
        if (auto it = j.find("bursts"); it != j.end()) {
            if (!it->is_array()) throw std::runtime_error("\"bursts\" must be a list");
            for (const Json& b : *it) {
                if (!b.is_object()) throw std::runtime_error("a burst is {\"time\": s, \"count\": n}");
                int count = std::clamp(b.value("count", 0), 0, 4096);
                d.bursts.push_back(Burst{std::max(0.0f, Num(b, "time", 0)), count});
            }
            // ParticleEmitter steps through the bursts with one index and stops at the first that
            // is not due, so they must be in time order.
            std::sort(d.bursts.begin(), d.bursts.end(),
                      [](const Burst& a, const Burst& b) { return a.time < b.time; });
        }
        // Kept above zero because the emitter advances in steps of at most one duration and
        // Capacity divides by it.
        d.duration = std::max(0.01f, Num(j, "duration", 1));
        d.loop = j.value("loop", false);
        Range(j, "life", d.lifeMin, d.lifeMax);
        // Drawing divides a particle's age by its life, so life must stay above zero. A "life" of
        // 0 becomes 0.01 at both ends.
        d.lifeMin = std::max(0.01f, d.lifeMin);
        d.lifeMax = std::max(d.lifeMin, d.lifeMax);
        Range(j, "speed", d.speedMin, d.speedMax);
        d.direction = Num(j, "direction", -90);
        d.spread = std::clamp(Num(j, "spread", 360), 0.0f, 360.0f);
        if (auto it = j.find("gravity"); it != j.end()) {
            if (!it->is_array() || it->size() != 2) throw std::runtime_error("\"gravity\" is [x, y]");
            d.gravityX = (*it)[0].get<float>();
            d.gravityY = (*it)[1].get<float>();
        }
        d.drag = std::max(0.0f, Num(j, "drag", 0));
        if (auto it = j.find("color"); it != j.end()) {
            if (it->is_string()) {
                d.colors.push_back(ColorKey{0, ParseColor(*it)});
            } else if (it->is_array()) {
                for (const Json& k : *it)
                    d.colors.push_back(ColorKey{Num(k, "t", 0), ParseColor(k.at("color"))});
            } else {
                throw std::runtime_error("\"color\" is a colour or a list of {\"t\", \"color\"} keys");
            }
            // Stable, so that keys with the same t keep the order of the file; a hard step in
            // colour depends on that order.
            std::stable_sort(d.colors.begin(), d.colors.end(), [](auto& a, auto& b) { return a.t < b.t; });
        }
        if (auto it = j.find("size"); it != j.end()) {
            if (it->is_number()) {
                d.sizes.push_back(SizeKey{0, it->get<float>()});
            } else if (it->is_array()) {
                for (const Json& k : *it)
                    d.sizes.push_back(SizeKey{Num(k, "t", 0), std::max(0.0f, Num(k, "size", 1))});
            } else {
                throw std::runtime_error("\"size\" is a number or a list of {\"t\", \"size\"} keys");
            }
            std::stable_sort(d.sizes.begin(), d.sizes.end(), [](auto& a, auto& b) { return a.t < b.t; });
        }
        d.sizeVariance = std::clamp(Num(j, "sizeVariance", 0), 0.0f, 1.0f);
        Range(j, "rotation", d.rotationMin, d.rotationMax);
        Range(j, "angularSpeed", d.angularSpeedMin, d.angularSpeedMax);
        std::string tex = j.value("texture", "builtin:soft");
        if (tex == "builtin:soft")
            d.builtin = BuiltinTexture::SoftCircle;
        else if (tex == "builtin:star")
            d.builtin = BuiltinTexture::Star;
        else if (tex.rfind("builtin:", 0) == 0)
            throw std::runtime_error("unknown built-in texture \"" + tex + "\"");
        else if (tex.find("..") != std::string::npos || (!tex.empty() && tex[0] == '/'))
            throw std::runtime_error("texture paths stay inside res/");
        else
            d.builtin = BuiltinTexture::None, d.textureFile = tex;
        std::string blend = j.value("blend", "normal");
        if (blend == "normal")
            d.blend = Blend::Normal;
        else if (blend == "additive")
            d.blend = Blend::Additive;
        else
            throw std::runtime_error("unknown blend \"" + blend + "\"");
        std::string space = j.value("space", "local");
        if (space != "local" && space != "world")
            throw std::runtime_error("\"space\" is \"local\" or \"world\"");
        d.worldSpace = space == "world";
        d.maxParticles = std::clamp(j.value("maxParticles", 0), 0, 4096);
        return d;
    } catch (const std::exception& e) {
        // Errors thrown by the JSON library derive from std::exception too, so they arrive here
        // with those thrown above.
        error = e.what();
        return std::nullopt;
    }
}

Color ParticleDef::ColorAt(float t) const {
    return Lerp(
               colors, t,
               [](const ColorKey& a, const ColorKey& b, float f) {
                   auto mix = [f](uint8_t x, uint8_t y) {
                       // Worked in float because the difference can be negative: from 255 to 0 at
                       // f = 0.5 gives 127.5, rounded to 128.
                       return uint8_t(std::lround(float(x) + (float(y) - float(x)) * f));
                   };
                   return ColorKey{0, Color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g),
                                            mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
               },
               ColorKey{0, Color{}})
        .color;
}

float ParticleDef::SizeAt(float t) const {
    return Lerp(
               sizes, t,
               [](const SizeKey& a, const SizeKey& b, float f) {
                   return SizeKey{0, a.size + (b.size - a.size) * f};
               },
               SizeKey{0, 16})
        .size;
}

// The emitter allocates this many particles once and drops what does not fit, so the estimate uses
// the longest life. A looping effect with one burst of 10, rate 20, life 2.5 and duration 1 counts
// ceil(2.5) + 1 = 4 cycles, so 40 from bursts plus 51 from the rate: 91.
int ParticleDef::Capacity() const {
    if (maxParticles > 0) return maxParticles;
    int perCycle = 0;
    for (const Burst& b : bursts) perCycle += b.count;
    // Looping bursts overlap with the particles of earlier cycles still alive.
    int cycles = loop ? int(std::ceil(lifeMax / duration)) + 1 : 1;
    int fromRate = int(std::ceil(rate * lifeMax)) + 1;
    return std::clamp(perCycle * cycles + fromRate, 1, 4096);
}

}  // namespace gui
