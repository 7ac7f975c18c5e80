#include "TK8P2711.h"

void main(void)
{
  FGIE = 1;
  while (1)
  {
    // application code
  }
}

