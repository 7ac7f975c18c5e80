#include "TK8P2711.h"
void Flash_Erase(void);
void Flash_Program(void);

void main(void)
{
  WDTR = 0x5A;
  Flash_Erase();
  Flash_Program();
  FGIE = 1;
  while (1)
  {
    // application code
  }
}

void Flash_Erase(void)
{
  FLADRH = 0x00;  // page to erase, high byte
  FLADRL = 0x1A;  // page to erase, low byte
  FLCMD = 0xC3;  // erase the page
}

void Flash_Program(void)
{
  FLADRH = 0x07;  // first flash word, high byte
  FLADRL = 0xE0;  // first flash word, low byte
  FLRAML = 0xA0;  // RAM address of the words, low byte
  FLCNT = 0x29;  // word count in bits 7..3, RAM address bits 9..8 in bits 1..0
  FLCMD = 0x5A;  // program the words
}

