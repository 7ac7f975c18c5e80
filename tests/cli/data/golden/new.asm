CHIP TK8P2711

.code
org 0x0000
  jmp reset
org 0x0008
  jmp isr

reset:
  B0BSET FGIE
  MOV A, #(0x5A)
  B0MOV WDTR, A
main_loop:
  jmp main_loop
isr:
  reti

.ENDP
