CHIP TK8P2711

.code
org 0x0000
  jmp reset
org 0x0008
  jmp isr

reset:
  CALL Flash_Erase
  CALL Flash_Program
  B0BSET FGIE
  MOV A, #(0x5A)
  B0MOV WDTR, A
main_loop:
  jmp main_loop
isr:
  reti

Flash_Erase:
  MOV A, #0x00
  B0MOV FLADRH, A  // page to erase, high byte
  MOV A, #0x1A
  B0MOV FLADRL, A  // page to erase, low byte
  MOV A, #0xC3
  B0MOV FLCMD, A  // erase the page
  ret

Flash_Program:
  MOV A, #0x07
  B0MOV FLADRH, A  // first flash word, high byte
  MOV A, #0xE0
  B0MOV FLADRL, A  // first flash word, low byte
  MOV A, #0xA0
  B0MOV FLRAML, A  // RAM address of the words, low byte
  MOV A, #0x29
  B0MOV FLCNT, A  // word count in bits 7..3, RAM address bits 9..8 in bits 1..0
  MOV A, #0x5A
  B0MOV FLCMD, A  // program the words
  ret

.ENDP
