#pragma once
// An icon on Qt: the layer's own picture of it.

class CIcon;
using HICON = const CIcon*;
