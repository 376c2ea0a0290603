#pragma once

namespace duel {

// Entities carry a physics layer 0 … 31 (Entity::layer). Which layers collide
// is set on the PhysicsWorld; queries take a mask of layer bits.
inline constexpr int kLayerCount = 32;
// Colliders on this layer are skipped by queries with the default mask
// (backgrounds, decoration, screen borders that must not catch taps).
inline constexpr int kIgnoreQueriesLayer = 2;

inline constexpr unsigned kAllLayers = 0xFFFFFFFFu;
inline constexpr unsigned kDefaultQueryMask = ~(1u << kIgnoreQueriesLayer);

constexpr bool isValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
constexpr unsigned layerBit(int layer) { return isValidLayer(layer) ? 1u << layer : 0u; }

}  // namespace duel
