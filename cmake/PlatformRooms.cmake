# The platform's rooms from the ground up: its own top-level files, what stands beside the display layer, the display
# layer's four rooms, and what builds on nodes. A file includes from its own room and those below it only. The build
# and the include check's test both read this list.
set(KESTU_PLATFORM_ROOMS
    platform platform/files platform/sql platform/net platform/device
    platform/display/pictures platform/display/text platform/display platform/display/painting
    platform/media platform/mvc platform/layout platform/channel)
