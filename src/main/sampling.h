// The sampling road, shared by the window and fplot3d-render.
#pragma once
