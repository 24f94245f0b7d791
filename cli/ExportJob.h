#pragma once
// What vesk-export's options ask for, read and checked into a Job.

#include <string>

#include "cli/CommandOptions.h"
#include "jobs/Job.h"

// Reads the options' values into the job; returns the usage error's text.
std::string ReadJob(GivenOptions given, Job& job);
