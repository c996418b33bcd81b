#pragma once
// How many processors the system reports; 0 when it cannot tell.
namespace ov::platform {

unsigned processor_count();

}  // namespace ov::platform
