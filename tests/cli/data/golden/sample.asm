CHIP TK8P2711

.code
org 0x0000
  jmp reset
org 0x0008
  jmp isr

reset:
  B0BSET FGIE
main_loop:
  jmp main_loop
isr:
  reti

.ENDP
