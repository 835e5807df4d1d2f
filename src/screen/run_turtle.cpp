// The turtle string: a little drawing language of one-letter commands, read
// left to right and drawing from the current point. A string is run command
// by command as it is read, so what precedes a faulty command is drawn; a
// list of commands read beforehand runs the same way without the reading.
#include "base/runtime_error.h"
#include "screen/graphics_surface.h"
#include "screen/turtle_reader.h"

namespace vk {

void GraphicsSurface::RunTurtle(std::string_view commands) {
  RequireGraphics();
  TurtleReader in(commands);
  TurtleCommand command;
  while (in.NextCommand(command)) RunTurtleCommand(command);
}

void GraphicsSurface::RunTurtle(std::span<const TurtleCommand> commands) {
  RequireGraphics();
  for (const TurtleCommand& command : commands) RunTurtleCommand(command);
}

void GraphicsSurface::RunTurtleCommand(const TurtleCommand& command) {
  switch (command.kind) {
    case TurtleCommand::Kind::kStep:
      TurtleStep(command.x, command.y, command.draw, command.stay);
      break;
    case TurtleCommand::Kind::kPlace:
      TurtlePlace({command.x, command.y}, command.draw, command.stay);
      break;
    case TurtleCommand::Kind::kColour:
      drawing_colour_ = Limit(command.x);
      break;
    case TurtleCommand::Kind::kTurn:
      TurnTurtle(command.x);
      break;
  }
}

}  // namespace vk
