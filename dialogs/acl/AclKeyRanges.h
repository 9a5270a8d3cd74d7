#pragma once
// The key ranges of the access tables: the most rows each can hold; its read stops at the smaller of this and the
// generic limit (RowLimit).

// Profiles 1-14.
inline constexpr int AclProfileRows = 14;
// Profiles 1-14 with access IDs 1-128 each.
inline constexpr int AclRuleRows = AclProfileRows * 128;
// IPv6 profiles 1-6.
inline constexpr int Ipv6ProfileRows = 6;
// Payload mask entries 1-255.
inline constexpr int PayloadMaskRows = 255;
// Payload rules: profiles 1-255 with access IDs 1-255 each.
inline constexpr int PayloadRuleRows = 255 * 255;
